-- Lists as pairs {car, cdr}, as the Lisp versions build them.
local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local function build(n)
  local acc = nil
  while n > 0 do acc = {n, acc}; n = n - 1 end
  return acc
end
local function rev(l)
  local r = nil
  while l do r = {l[1], r}; l = l[2] end
  return r
end
local function length(l)
  local n = 0
  while l do n = n + 1; l = l[2] end
  return n
end
for _ = 1, 20 * scale do length(rev(build(10000))) end
