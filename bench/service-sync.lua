-- wrk script: /api/sync as a device sends it, 10 changed keys of 2 KB each, for a random one of
-- the benchmark's accounts (ids passed as arguments; token "bench-token-<id>").
-- The device is up to date (since = the largest value), so the answer holds only the stored rows
-- that beat a change it sent.
local threads = {}
local count = 0

function setup(thread)
  count = count + 1
  thread:set("tid", count)
  table.insert(threads, thread)
end

local first, last, base, sent
failed = 0  -- global: done() reads it from each thread
local value = string.rep("ç", 1024)  -- 2048 bytes of UTF-8, like Turkish text

function init(args)
  first, last = tonumber(args[1]), tonumber(args[2])
  base = os.time() * 1000
  sent = 0
  math.randomseed(os.time() * 100 + tid)
end

function request()
  sent = sent + 1
  local id = math.random(first, last)
  -- distinct times across threads; later requests carry greater times
  local t = base + sent * 16 + tid
  local changes = {}
  for i = 0, 9 do
    changes[#changes + 1] = string.format('{"k":"zv_bench_%d","v":"%s","t":%d}', i, value, t)
  end
  local body = '{"app":"zv","since":9007199254740991,"changes":[' .. table.concat(changes, ",") .. ']}'
  return wrk.format("POST", "/api/sync", {
    ["Content-Type"] = "application/json",
    ["Authorization"] = "Bearer bench-token-" .. id,
  }, body)
end

function response(status, headers, body)
  if status ~= 200 then failed = failed + 1 end
end

function done(summary, latency, requests)
  local failures = 0
  for _, thread in ipairs(threads) do failures = failures + thread:get("failed") end
  io.write(string.format("RESULT %.1f %.2f %d\n", summary.requests / (summary.duration / 1e6),
                         latency:percentile(99) / 1000, failures + summary.errors.status))
end
