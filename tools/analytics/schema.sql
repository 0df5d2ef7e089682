-- The publisher's side of the game's analytics, for ClickHouse (18.16 and later).
-- Each device sends its events as JSON lines; an event is known by its install id and its
-- sequence number, so a batch the network delivered twice counts once.
CREATE DATABASE IF NOT EXISTS twentydays;

-- Every event as the device kept it. A batch sent again after a lost acknowledgement inserts
-- the same (install_id, seq) rows again: the merges keep one, and every query below reads
-- through FINAL or counts distinct ids, so the figures never see the copy.
CREATE TABLE IF NOT EXISTS twentydays.events (
    install_id String,
    seq UInt64,
    run UInt32,
    at DateTime,
    rt Float64,
    kind String,
    status String,
    name1 String,
    name2 String,
    level Int8,
    count UInt32,
    value Float64,
    event_date Date MATERIALIZED toDate(at)
) ENGINE = ReplacingMergeTree()
PARTITION BY event_date
ORDER BY (install_id, seq);

-- The funnel per game day, kept up to date by every insert. Distinct counts of players and of
-- event ids, not sums: a duplicate batch adds nothing.
CREATE TABLE IF NOT EXISTS twentydays.day_funnel (
    event_date Date,
    level Int8,
    started_players AggregateFunction(uniqExact, String),
    completed_players AggregateFunction(uniqExact, String),
    starts AggregateFunction(uniqExact, String, UInt64),
    completions AggregateFunction(uniqExact, String, UInt64)
) ENGINE = AggregatingMergeTree()
PARTITION BY event_date
ORDER BY (event_date, level);

CREATE MATERIALIZED VIEW IF NOT EXISTS twentydays.day_funnel_feed TO twentydays.day_funnel AS
SELECT
    toDate(at) AS event_date,
    level,
    uniqExactStateIf(install_id, kind = 'day' AND status = 'start') AS started_players,
    uniqExactStateIf(install_id, kind = 'progression' AND status = 'complete' AND name1 = 'Level_Complete') AS completed_players,
    uniqExactStateIf(install_id, seq, kind = 'day' AND status = 'start') AS starts,
    uniqExactStateIf(install_id, seq, kind = 'progression' AND status = 'complete' AND name1 = 'Level_Complete') AS completions
FROM twentydays.events
WHERE level >= 0
GROUP BY event_date, level;
