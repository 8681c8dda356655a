-- Strings, as strings.lsp; prints (25 4986 1202 "0" "189" "999" 839 64).
local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local out = io.open("/dev/null", "w")
local function line(i)
  return "item-" .. tostring(i) .. " qty=" .. tostring(i * 31 % 1000) .. " price=" .. tostring(i * 13 % 997)
end
local function line2(i)
  local a = "item-"
  a = a .. tostring(i)
  a = a .. " qty="
  a = a .. tostring(i * 31 % 1000)
  a = a .. " price="
  return a .. tostring(i * 13 % 997)
end
local rounds, eq, len, parsed = 0, 0, 0, 0
local sorted, csv
for _ = 1, 25 * scale do
  local keys = {}
  for i = 0, 999 do
    local a = line(i)
    if a == line2(i) then eq = (eq + 1) % 10007 end
    len = (len + #a) % 10007
    out:write(a, "\n")
    keys[#keys + 1] = tostring(i * 29 % 1000)
  end
  table.sort(keys)
  sorted = keys
  csv = "0"
  for j = 1, 199 do csv = csv .. "," .. tostring(j * 7) end
  local total = 0
  for piece in csv:gmatch("[^,]+") do total = (total + tonumber(piece)) % 10007 end
  parsed = (parsed + total) % 10007
  rounds = rounds + 1
end
out:close()
print(string.format('(%d %d %d "%s" "%s" "%s" %d %d)', rounds, eq, len, sorted[1], sorted[101], sorted[1000], #csv, parsed))
