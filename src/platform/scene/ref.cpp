/*
 * Numbers tracked things from 1 upward, each number held so that its expiry tells a Ref of the
 * end.
 */
#include "platform/scene/ref.h"

namespace thicket {
namespace {

int lastInstanceId = 0;

}  // namespace

Tracked::Tracked() : _instanceId(std::make_shared<const int>(++lastInstanceId)) {}

}  // namespace thicket
