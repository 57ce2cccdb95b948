// The base of every table row and saved record, and the type under which lists pass them around.
#pragma once

namespace thicket {

struct DataForm {
    DataForm() = default;
    DataForm(const DataForm&) = default;
    DataForm& operator=(const DataForm&) = default;
    virtual ~DataForm() = default;
};

}  // namespace thicket
