/*
 * Reads one gear option from its table row: whom it affects, which stat, and by how much. The text
 * codes are turned into enums on construction, and an unknown code is logged and replaced by a
 * default, so a bad row still gives a usable-looking record.
 */
#include "data/equip_option_data.h"

#include "core/streams/table.h"
#include "data/table_codes.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr TableCode<OptionTarget> kTargetCodes[] = {
    {"W1", OptionTarget::W1},
    {"W2", OptionTarget::W2},
    {"Ch", OptionTarget::CH},
    {"Gd", OptionTarget::GD},
};

// The codes must match the table's Status cells and can differ from the enum's name, as Multyshot
// does from SHOTCOUNT.
constexpr TableCode<OptionName> kStatCodes[] = {
    {"Range", OptionName::RANGE},         {"Speed", OptionName::SPEED},
    {"Reload", OptionName::RELOAD},       {"Critical", OptionName::CRITICAL},
    {"Multyshot", OptionName::SHOTCOUNT}, {"Effectrange", OptionName::EFFECTRANGE},
    {"Hpregen", OptionName::HPREGEN},     {"Goldbonus", OptionName::GOLDBONUS},
};

// An unknown target is logged as an error and falls back to W1.
OptionTarget ReadTarget(const std::string& code) {
    if (const auto target = ValueOfCode(kTargetCodes, code)) return *target;
    Log::Error("Invalid Value : {}", code);
    return OptionTarget::W1;
}

// An unknown stat falls back to RANGE, and is logged as information, not as an error.
OptionName ReadStat(const std::string& code) {
    if (const auto stat = ValueOfCode(kStatCodes, code)) return *stat;
    Log::Info("Invalid Value : {}", code);
    return OptionName::RANGE;
}

}  // namespace

EquipOptionData::EquipOptionData(const TableRow& row)
    : number(row.Text("Number")),
      target(ReadTarget(row.Text("Target"))),
      option(ReadStat(row.Text("Status"))),
      value(row.Float("Power")),
      valueLvUp(row.Float("PowerLvUp")),
      nameLocalCode(row.Text("NameLocalCode")),
      infoLocalCode(row.Text("ExpLocalCode")) {}

// Prints the formula without working it out: a value of 5 and 2 per level appear as "5 + 2 * Lv".
std::string EquipOptionData::ToString() const {
    return Format("Number : {}\tTarget : {}\tOption : {}\tValue : {} + {} * Lv", number, NameOf(target),
                  NameOf(option), value, valueLvUp);
}

}  // namespace thicket
