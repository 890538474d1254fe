#pragma once

// Settings that have to be made before the application object exists.
namespace ProcessSetup {

// Software rendering for the web views: it starts faster, takes less memory
// and keeps clear of GPU driver trouble. Also keeps Qt from writing a shader
// cache to disk, since the program leaves no file behind, and sets the
// engine's processes up for little memory (see the source for the flags).
// Each setting is left alone where the environment already makes it.
void configureRendering();

// Web traffic follows the desktop's proxy settings, as the user's browser
// does.
void useSystemProxy();

} // namespace ProcessSetup
