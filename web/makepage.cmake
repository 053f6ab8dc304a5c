# Puts the game's script, its WebAssembly and its icon into the page, so
# that the page is the whole game in one file that fetches nothing:
#   cmake -DTEMPLATE=... -DSCRIPT=... -DCODE=... -DICON=... -DPAGE=... -P makepage.cmake
file(READ "${TEMPLATE}" page)
file(READ "${SCRIPT}" script)
file(READ "${ICON}" icon)

# An end tag inside the script would end it early.
string(TOLOWER "${script}" lowercase_script)
string(FIND "${lowercase_script}" "</script" end_tag)
if(NOT end_tag EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} holds </script and cannot be put into the page as it is")
endif()

# The WebAssembly in base64, whose letters no HTML parser reads as markup.
execute_process(COMMAND base64 --wrap=0 "${CODE}" OUTPUT_VARIABLE code RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot put ${CODE} into base64")
endif()

# The icon as a data URL: percent-encoded where a URL or the attribute needs it.
foreach(pair "%;%25" "#;%23" "\";%22" "<;%3C" ">;%3E" "\n;%0A" "\r;%0D")
    list(GET pair 0 character)
    list(GET pair 1 escaped)
    string(REPLACE "${character}" "${escaped}" icon "${icon}")
endforeach()

string(REPLACE "@KRIBLO_ICON@" "${icon}" page "${page}")
string(REPLACE "@KRIBLO_CODE@" "${code}" page "${page}")
string(REPLACE "@KRIBLO_SCRIPT@" "${script}" page "${page}")
file(WRITE "${PAGE}" "${page}")
