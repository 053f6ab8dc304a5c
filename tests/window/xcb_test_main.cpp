#include "tapplication.h"
#include "xvfbsession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// An X server of the tests' own and the application on it, made only when
// tests run: the build also runs this binary to list them.
class XServerEnvironment : public ::testing::Environment
{
public:
    XServerEnvironment(int &argc, char **argv)
        : m_argc(argc)
        , m_argv(argv)
    {
    }

    void SetUp() override
    {
        m_server = std::make_unique<XvfbSession>();
        setenv("DISPLAY", m_server->display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        m_application = std::make_unique<TApplication>(m_argc, m_argv);
    }

    void TearDown() override
    {
        m_application.reset();
        m_server.reset();
    }

    static XvfbSession &server() { return *s_instance->m_server; }
    static void install(XServerEnvironment *environment) { s_instance = environment; }

private:
    static inline XServerEnvironment *s_instance = nullptr;
    int &m_argc;
    char **m_argv;
    std::unique_ptr<XvfbSession> m_server;
    std::unique_ptr<TApplication> m_application;
};

} // namespace

XvfbSession &testServer()
{
    return XServerEnvironment::server();
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    auto *environment = new XServerEnvironment(argc, argv);
    XServerEnvironment::install(environment);
    ::testing::AddGlobalTestEnvironment(environment);
    return RUN_ALL_TESTS();
}
