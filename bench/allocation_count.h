#pragma once

// Every operator new of the benchmark program is counted, so that a step that
// runs per frame or per mouse move can show it allocates nothing.
long long allocationCount();
