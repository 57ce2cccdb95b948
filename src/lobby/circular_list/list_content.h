// What one box of a circular list shows.
#pragma once

#include "core/streams/data_form.h"
#include "platform/scene/component.h"

namespace thicket {

class ListContent : public Component {
public:
    virtual void SetContent(const DataForm* content) = 0;

    const DataForm* contentData = nullptr;
};

// Only holds its item.
class ItemContent final : public ListContent {
public:
    void SetContent(const DataForm* content) override { contentData = content; }
};

}  // namespace thicket
