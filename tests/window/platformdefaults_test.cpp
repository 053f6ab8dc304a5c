/*
 * Checks that setPlatformDefaults() sets an unset QT_NO_GLIB to "1" and keeps a value already
 * there, restoring the variable afterwards.
 */
#include "platformdefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Puts a variable back as it was, so the test leaves the process as it found it.
class SavedVariable
{
public:
    explicit SavedVariable(const char *name)
        : m_name(name)
    {
        // Copied, since later setenv and unsetenv calls may invalidate getenv's pointer; m_value
        // stays disengaged if the variable was unset.
        if (const char *value = std::getenv(name))
            m_value = value;
    }
    ~SavedVariable()
    {
        if (m_value)
            setenv(m_name, m_value->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<std::string> m_value;
};

} // namespace

TEST(PlatformDefaults, FillInWhatTheUserLeftUnsetAndKeepWhatTheySet)
{
    for (const char *name : {"QT_NO_GLIB"}) {
        SCOPED_TRACE(name);
        SavedVariable saved(name);

        unsetenv(name);
        setPlatformDefaults();
        // A null ends the test here, before the string comparison; leaving the scope still
        // restores the variable.
        ASSERT_NE(std::getenv(name), nullptr);
        EXPECT_STREQ(std::getenv(name), "1");

        for (const char *own : {"0", ""}) {
            setenv(name, own, 1);
            setPlatformDefaults();
            EXPECT_STREQ(std::getenv(name), own);
        }
    }
}
