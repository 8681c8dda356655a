local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local function tak(x, y, z)
  if y < x then return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y)) end
  return z
end
for _ = 1, 10 * scale do tak(18, 12, 6) end
