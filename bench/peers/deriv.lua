-- Symbolic differentiation over a 4095-node expression tree; prints
-- (4095 764 28657 552) as the Lisp versions do.
local scale = tonumber(os.getenv("BENCH_SCALE") or "1")
local function node(op, a, b) return {op, a, b} end
local function make(n, k)
  if n == 0 then
    if k % 3 == 0 then return k % 4 + 1 else return "x" end
  end
  return node((k % 2 == 0) and "+" or "*", make(n - 1, (2 * k + 1) % 97), make(n - 1, (3 * k + 2) % 89))
end
local function diff(e)
  if type(e) == "number" then return 0 end
  if e == "x" then return 1 end
  if e[1] == "+" then return node("+", diff(e[2]), diff(e[3])) end
  return node("+", node("*", diff(e[2]), e[3]), node("*", e[2], diff(e[3])))
end
local function simp2(op, a, b)
  if op == "+" then
    if a == 0 then return b end
    if b == 0 then return a end
    if type(a) == "number" and type(b) == "number" then return a + b end
    return node("+", a, b)
  end
  if a == 0 or b == 0 then return 0 end
  if a == 1 then return b end
  if b == 1 then return a end
  return node("*", a, b)
end
local function simp(e)
  if type(e) ~= "table" then return e end
  return simp2(e[1], simp(e[2]), simp(e[3]))
end
local function size(e)
  if type(e) ~= "table" then return 1 end
  return 1 + size(e[2]) + size(e[3])
end
local function hash(e)
  if type(e) == "number" then return e % 1009 end
  if e == "x" then return 7 end
  return (3 * hash(e[2]) + 5 * hash(e[3]) + ((e[1] == "+") and 1 or 2)) % 1009
end
local e = make(11, 1)
local r
for _ = 1, 3 * scale do r = simp(diff(e)) end
print(string.format("(%d %d %d %d)", size(e), hash(e), size(r), hash(r)))
