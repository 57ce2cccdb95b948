// Texts by code, in Korean or English as the options say.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "core/streams/data_form.h"

namespace thicket {

// One row of "LocaleDatas".
struct LocalizeData : DataForm {
    std::string ID;
    std::string korean;
    std::string english;
};

class LocalizeController final : public Singleton<LocalizeController> {
public:
    // A code that is not in the table comes back as it is; so does every code before this service's first
    // frame.
    std::string GetText(std::string_view code) const;

private:
    void OnStart() override;

    std::map<std::string, LocalizeData, std::less<>> _localizeDataDictionary;
};

}  // namespace thicket
