-- A table stands for each symbol and its fields for the properties.
local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local syms = {}
for k = 1, 100 do syms[k] = {} end
local function touch(l, v)
  for _, s in ipairs(l) do
    s.colour = v
    s.size = v
    local _ = s.colour
    local _ = s.size
  end
end
for i = 1, 2000 * scale do touch(syms, i) end
