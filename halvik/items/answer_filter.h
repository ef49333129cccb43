#pragma once
// What may stand in an answer box: letters of code page 1250, in capitals.
#include <string>
#include <string_view>

namespace halvik {

// The code (code page 1250) that a typed character becomes in an answer box: control
// codes below 13 pass, letters become capitals, everything else becomes 0 (discarded).
int FilterAnswerKey(int code);

// The same rule for text that reached a box without being typed (pasted): what typing can
// leave in a box stays (Ž too, typed as ž), other letters become capitals, everything
// else is left out (control codes, characters outside the code page). UTF-8 in and out.
std::string FilterAnswerText(std::string_view text);

} // namespace halvik
