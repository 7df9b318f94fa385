-- Change times more than ten minutes (the default clock allowance) ahead of the database's clock
-- came from a device whose clock ran ahead; they would win every later conflict. They are
-- brought back to the time of this update, as the service now bounds every time it receives.
UPDATE entries SET client_time = (extract(epoch FROM now()) * 1000)::bigint
WHERE client_time > (extract(epoch FROM now()) * 1000)::bigint + 600000;
