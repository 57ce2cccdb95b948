// The base of every table row and saved record, and the type under which lists pass them around.
#pragma once

namespace thicket {
namespace FileStream {

struct DataForm {
    DataForm() = default;
    DataForm(const DataForm&) = default;
    DataForm& operator=(const DataForm&) = default;
    virtual ~DataForm() = default;
};

}  // namespace FileStream

// The game names the group's members without it.
using FileStream::DataForm;

}  // namespace thicket
