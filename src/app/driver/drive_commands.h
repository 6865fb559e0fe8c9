#pragma once

#include <iosfwd>

namespace lookwell {

class Driver;

// Reads one command a line and answers each with one line of JSON, until the input ends or the
// game quits. ARCHITECTURE.md lists the commands. Once the input has ended, the command under way
// has five seconds of real time left to run frames.
void AnswerCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace lookwell
