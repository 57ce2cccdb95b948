// What the system knows of this process.
#pragma once

namespace thicket {

long ResidentKilobytes();
long PeakResidentKilobytes();
double MillisecondsSinceLaunch();  // In steps of the system's clock tick, usually 10 ms.

}  // namespace thicket
