// ALSA's library prints its own lines to stderr while SDL looks for a sound device (eight of them on
// a machine without a sound card). The engine says in one log line whether it plays silently, so
// those lines are switched off.
#pragma once

namespace qe {

// Gives the ALSA library, if the process can load it, an error handler that drops the lines. Call
// before SDL opens its audio; harmless where there is no ALSA.
void QuietAlsaErrors();

}  // namespace qe
