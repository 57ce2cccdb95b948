// One row of the item option table: a bonus that an item can carry.
#pragma once

#include <string>

#include "core/enums.h"
#include "core/streams/data_form.h"
#include "data/levels.h"

namespace thicket {

class TableRow;

struct EquipOptionData : DataForm {
    explicit EquipOptionData(const TableRow& row);

    float ValueAt(int optionLevel) const { return Levelled(value, valueLvUp, optionLevel); }
    std::string ToString() const;

    std::string number;
    OptionTarget target = OptionTarget::W1;
    OptionName option = OptionName::RANGE;
    float value = 0;
    float valueLvUp = 0;
    std::string nameLocalCode;
    std::string infoLocalCode;
};

}  // namespace thicket
