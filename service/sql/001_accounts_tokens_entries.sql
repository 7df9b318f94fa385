-- Accounts, their sign-in tokens and their stored keys.

CREATE TABLE accounts (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  email text NOT NULL UNIQUE,          -- trimmed and lower-cased
  password_hash text NOT NULL,         -- Argon2id, libsodium's encoded form
  created_at timestamptz NOT NULL DEFAULT now(),
  -- The account's order of receipt: raised by one for every synchronisation that writes, and
  -- stamped on the rows it writes. Devices send back the value they last saw as "since".
  last_seq bigint NOT NULL DEFAULT 0
);

CREATE TABLE tokens (
  digest text PRIMARY KEY,             -- SHA-256 of the token, hex; the token itself is never kept
  account_id bigint NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  created_at timestamptz NOT NULL DEFAULT now(),
  last_used timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX tokens_account ON tokens (account_id);

CREATE TABLE entries (
  account_id bigint NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  app text NOT NULL,
  key text NOT NULL,
  value text,                          -- NULL: the key was removed on some device
  client_time bigint NOT NULL,         -- the writing device's clock, ms
  seq bigint NOT NULL,                 -- accounts.last_seq of the synchronisation that wrote it
  PRIMARY KEY (account_id, app, key)
);
CREATE INDEX entries_received ON entries (account_id, app, seq);

-- Failed sign-ins per subject ('e:' + e-mail or 'a:' + client address).
CREATE TABLE sign_in_failures (
  subject text PRIMARY KEY,
  failures integer NOT NULL,
  last_failure timestamptz NOT NULL
);
