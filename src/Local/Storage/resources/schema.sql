CREATE TABLE IF NOT EXISTS apps (
    app_id text PRIMARY KEY NOT NULL,
    info text NOT NULL,
    saved_at integer NOT NULL
);

CREATE TABLE IF NOT EXISTS sets (
    id text PRIMARY KEY NOT NULL,
    name text NOT NULL,
    app_id text REFERENCES apps (app_id) ON DELETE SET NULL,
    locales text
);

CREATE TABLE IF NOT EXISTS set_pages (
    set_id text NOT NULL,
    id text NOT NULL,
    label text NOT NULL,
    source text DEFAULT 'builtin' NOT NULL,
    builtin_id text,
    position integer NOT NULL,
    FOREIGN KEY (set_id) REFERENCES sets (id) ON UPDATE no action ON DELETE cascade
);
CREATE UNIQUE INDEX IF NOT EXISTS set_pages_set_id_idx ON set_pages (set_id, id);
CREATE INDEX IF NOT EXISTS set_pages_set_position_idx ON set_pages (set_id, position);

CREATE TABLE IF NOT EXISTS set_texts (
    set_id text PRIMARY KEY NOT NULL REFERENCES sets (id) ON UPDATE no action ON DELETE cascade,
    data text NOT NULL
);

CREATE TABLE IF NOT EXISTS set_styles (
    set_id text PRIMARY KEY NOT NULL REFERENCES sets (id) ON UPDATE no action ON DELETE cascade,
    data text NOT NULL
);

CREATE TABLE IF NOT EXISTS set_order (
    set_id text PRIMARY KEY NOT NULL REFERENCES sets (id) ON UPDATE no action ON DELETE cascade,
    data text NOT NULL
);

-- A duplicate whose pictures are still being copied from its source, so that a copy cut short is finished later.
CREATE TABLE IF NOT EXISTS set_copies (
    set_id text PRIMARY KEY NOT NULL REFERENCES sets (id) ON UPDATE no action ON DELETE cascade,
    from_id text NOT NULL
);
