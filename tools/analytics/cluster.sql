-- The cluster form: schema.sql on every shard, then these tables on the node the devices (or
-- the relay) and the reports talk to. The cluster "twentydays" is named in that node's
-- configuration (remote_servers; cluster.xml beside this file is an example with two shards on
-- this machine's loopback). An install's events all go to one shard (sharded by its id), so a
-- duplicate batch lands where its first copy is and the shard's own table keeps it once; the
-- funnel of every shard is merged at query time.
CREATE TABLE IF NOT EXISTS twentydays.events_all (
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
    value Float64
) ENGINE = Distributed(twentydays, twentydays, events, cityHash64(install_id));

CREATE TABLE IF NOT EXISTS twentydays.day_funnel_all AS twentydays.day_funnel
ENGINE = Distributed(twentydays, twentydays, day_funnel);
