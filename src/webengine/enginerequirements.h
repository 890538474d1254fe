// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What Qt WebEngine needs before it can come up: a sandbox it can start, its
// helper program, its resources and its translations, found where the engine
// itself will look for them. Missing any of them, the engine ends the process
// from inside, with the reason only on the terminal; checked first, the
// program can say why in its own words.
namespace EngineRequirements {

// What stands in the way, as a message for the user that says what to do;
// empty when the engine can come up.
QString unmet();

} // namespace EngineRequirements
