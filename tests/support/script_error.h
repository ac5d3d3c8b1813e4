#pragma once
// Raised when the program logic does something the test's script did not foresee
// (an unexpected dialog, an unanswered question, a control id the layout lacks).
// The program logic never catches it, so it ends the test with its message.

#include <stdexcept>
#include <string>

namespace vox::test {

class ScriptError : public std::logic_error {
public:
    explicit ScriptError(const std::string& what) : std::logic_error(what) {}
};

} // namespace vox::test
