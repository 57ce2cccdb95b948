// The items that a circular list's boxes stand for.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/streams/data_form.h"
#include "platform/scene/component.h"

namespace thicket {

// Boxes read their items through this type and wrap their index to the length, so valid indexes
// run from 0 to one below it.
class BaseListBank : public Component {
public:
    virtual const DataForm* GetListContent(int index) const = 0;
    virtual int GetListLength() const = 0;
};

// Holds bare pointers and frees none of them, so the items must outlive their use here.
class ListBank final : public BaseListBank {
public:
    void SetListBank(std::vector<const DataForm*> list) { _contentList = std::move(list); }

    const DataForm* GetListContent(int index) const override {
        // Throws on an index out of range; a negative one turns into a huge number and throws too.
        return _contentList.at(static_cast<std::size_t>(index));
    }
    int GetListLength() const override { return static_cast<int>(_contentList.size()); }

private:
    std::vector<const DataForm*> _contentList;
};

}  // namespace thicket
