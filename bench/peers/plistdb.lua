-- A property-list database of 3000 names, as plistdb.lsp: a table of names
-- stands for the oblist and a table for each symbol's properties;
-- prints (3000 5231 3531 7070 8357).
local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local n = 3000
local names = {}
local function name(i)
  local k = "k" .. i
  local s = names[k]
  if not s then s = {}; names[k] = s end
  return s
end
local all = {}
for i = n - 1, 0, -1 do
  local s = name(i)
  s.id = i
  s.group = i % 17
  s.score = (i * 7) % 101
  s.next = name((i * 7 + 5) % n)
  all[i + 1] = s
end
local sum, count, ids, groups = 0, 0, 0, 0
for q = 0, 20 * scale - 1 do
  local g = q % 17
  for _, s in ipairs(all) do
    if s.group == g then
      sum = (sum + s.score) % 10007
      count = (count + 1) % 10007
    end
  end
  for _, s in ipairs(all) do s.score = (s.score + s.next.score) % 101 end
  for j = 0, n - 1 do ids = (ids + name(j).id) % 10007 end
  local s = name(q % n)
  for _ = 1, 500 do groups = (groups + s.group) % 10007; s = s.next end
end
print(string.format("(%d %d %d %d %d)", #all, sum, count, ids, groups))
