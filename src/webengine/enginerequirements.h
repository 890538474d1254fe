// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What Qt WebEngine needs before it can come up and that only the program can
// explain. Started as root with its sandbox on, the engine ends the process
// from inside, with one line on the terminal and no report; checked first,
// the program can say why in its own words. Whatever else is missing (the
// helper program, the resources) the engine reports itself, through Qt's
// fatal message, which the program's report of a failure shows; without its
// translations the engine only warns and runs.
namespace EngineRequirements {

// What stands in the way, as a message for the user that says what to do;
// empty when the engine can come up.
QString unmet();

} // namespace EngineRequirements
