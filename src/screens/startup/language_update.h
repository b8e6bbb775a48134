#pragma once

namespace vrillo::Parse {
struct LanguageResponse;
}

/// Fetches newer language files from the backend. Start-up does not ask for them, as the backend never answers.
namespace vrillo::LanguageUpdate {

/// At most once a day.
void checkUpdateLanguageFile();
void updateLanguageFile();
/// Downloads each language whose revision is newer than the stored one, and notes the time of the check.
void useRevisions(const Parse::LanguageResponse& response);

}  // namespace vrillo::LanguageUpdate
