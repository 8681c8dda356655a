local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
for _ = 1, 10 * scale do fib(20) end
