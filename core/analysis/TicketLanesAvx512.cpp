// Compiled with -mavx512f and its companions: called only where the processor has them.
#include "core/analysis/TicketLaneKernels.h"

const TicketLaneKernel &avx512TicketLanes()
{
    static constexpr TicketLaneKernel kernel = laneKernel<16>("avx512");
    return kernel;
}
