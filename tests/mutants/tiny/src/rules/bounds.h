// A row of cells that is counted, and whose sum nobody reads.
#pragma once

int Touch(int count);
