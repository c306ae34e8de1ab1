// The worker thread's side of a request: starting it, feeding its body, and finishing it.
#pragma once

#include <curl/curl.h>

#include <string_view>

#include "engine/web/web_job.h"

namespace qe {

// Opens the body's sink (the temporary file of a download). False when it can't be opened; the
// response then says why.
bool OpenSink(WebClient::Job& job);
// Appends to the body, within the cap. False when the transfer must end (cap, write error, cancel).
bool WriteBody(WebClient::Job& job, std::string_view bytes);
// A curl handle with every limit and the body's callbacks set, or null (the response says why).
CURL* StartTransfer(WebClient::Job& job);
// Reads a "file://" address at once into the sink.
void ReadFileAddress(WebClient::Job& job, const std::filesystem::path& file);
// Fills the response from curl's result (and the handle's status), checks and keeps or drops a
// downloaded file. `easy` may be null for a file read or a transfer that never started.
void FinishTransfer(WebClient::Job& job, CURL* easy, CURLcode result);
// Drops a transfer that will never finish (cancel, the client's end).
void AbandonTransfer(WebClient::Job& job, WebError error, std::string message);

}  // namespace qe
