// Compiled with -mavx2: called only where the processor has it.
#include "core/analysis/TicketLaneKernels.h"

const TicketLaneKernel &avx2TicketLanes()
{
    static constexpr TicketLaneKernel kernel = laneKernel<8>("avx2");
    return kernel;
}
