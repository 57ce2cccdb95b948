/*
 * Fills a map from the text table in OnStart, and GetText looks codes up in it.
 */
#include "core/localize_controller.h"

#include "core/streams/csv_stream.h"
#include "data/data_controller.h"

namespace thicket {

std::string LocalizeController::GetText(std::string_view code) const {
    const auto found = _localizeDataDictionary.find(code);
    if (code.empty() || found == _localizeDataDictionary.end()) return std::string(code);
    // The language is read on each call, so a changed option shows from the next lookup; anything
    // but Korean gets English.
    const bool isKorean = DataController::Instance().Option().Language == SystemLanguage::Korean;
    return isKorean ? found->second.korean : found->second.english;
}

void LocalizeController::OnStart() {
    for (const auto& [key, row] : CSVStream::ReadTable("LocaleDatas")) {
        LocalizeData data;
        data.ID = row.Text("Number");
        data.korean = row.Text("Kor");
        data.english = row.Text("Eng");
        // For a repeated code emplace keeps the first row, and its false result reveals the
        // second.
        if (!_localizeDataDictionary.emplace(data.ID, data).second) {
            row.Fail("Number", "the code comes twice");
        }
    }
}

}  // namespace thicket
