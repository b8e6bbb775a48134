-- A signed-in player with a live season, a finished one and filled leaderboards, for looking at the online screens:
--   sqlite3 DIR/prefs.db < tests/support/online_profile.sql
--   vrillo --data-dir DIR --scene Scene/Leaderboard
-- To play the seasons' songs, copy their .mid and .mp3 files from the built-in files into DIR/songs/.
CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);

CREATE TEMP TABLE players(rank INTEGER PRIMARY KEY, id, name, country, is_friend);
INSERT INTO players(id, name, country, is_friend) VALUES
  ('u1', 'Marisol', 'pt', 0), ('u2', 'Linh Nguyễn', 'vi', 1), ('u3', 'Kasimir', 'de', 0),
  ('u4', 'Светлана', 'ru', 0), ('me', 'Robin', 'de', 1), ('u6', 'Putri Ayu', 'id', 1),
  ('u7', 'Bartholomew Featherstonehaugh', 'de', 0), ('u8', 'Jonas', 'de', 1), ('u9', 'Thiago', 'pt', 0),
  ('u10', 'Wren', 'de', 1), ('u11', 'Oksana', 'ru', 0), ('u12', 'Dewi', 'id', 0);

-- The player is fifth in the world, with 1240 on the first song and 1500 in each season.
CREATE TEMP VIEW entries AS SELECT *,
  json_object('user', json_object('objectId', id, 'displayName', name, 'country', country),
              'score', 1665 - 85 * rank, 'stars', 3) AS song_record,
  json_object('user', json_object('objectId', id, 'displayName', name, 'country', country),
              'score1', 1400 - 100 * rank, 'score2', 850 - 50 * rank, 'totalScores', 2250 - 150 * rank) AS season_record
  FROM players ORDER BY rank;

CREATE TEMP VIEW season AS SELECT json_object(
  'song1', json_object('songId', 'Emotional EDM', 'title', 'Emotional EDM'),
  'song2', json_object('songId', 'Ode to Joy', 'title', 'Ode to Joy'),
  'song3', json_object('songId', 'Neon Drive', 'title', 'Neon Drive'),
  'rewards', json('[{"giftbox":1,"range":1}, {"giftbox":1,"range":2}, {"giftbox":1,"range":3},
                    {"diamond":50,"range":4}, {"diamond":20,"range":11}]'),
  'records', json_group_array(json(season_record)),
  'myRecord', json_object('score1', 900, 'score2', 600),
  'completion', 1) AS common FROM entries;

INSERT OR REPLACE INTO prefs VALUES
  ('IS_FIRST_TIME', 0), ('launched_tutorial', 1), ('introduce_free_shop', 1),
  ('prefs_claim_daily', CAST(strftime('%Y%m%d', 'now', 'localtime') AS INTEGER)), ('user_diamonds', 128),
  ('user_uid', 'me'), ('user_display_name', 'Robin'), ('user_providerId', 'Facebook'), ('user_providerUid', 'fb-me'),
  ('user_facebook_id', 'fb-me'), ('prefs_logged_in_fb', 1),
  ('user_country', 'de'), ('prefs_country_code', 'de'), ('prefs_country_name', 'Germany'),

  ('BEST_SCOREEmotional EDM', 1240), ('Emotional EDM_prefs_numstar', 3),
  ('world_leaderboardEmotional EDM',
   (SELECT json_object('result', json_group_array(json(song_record))) FROM entries)),
  ('country_leaderboardEmotional EDM',
   (SELECT json_object('result', json_group_array(json(song_record))) FROM entries WHERE country = 'de')),
  ('friend_leaderboardEmotional EDM',
   (SELECT json_object('result', json_group_array(json(song_record))) FROM entries WHERE is_friend)),
  ('world_leaderboard_cache_Emotional EDM', datetime('now')),
  ('country_leaderboard_cache_Emotional EDM', datetime('now')),
  ('friend_leaderboard_cache_Emotional EDM', datetime('now')),

  -- The live season ends in 2 days and 5.5 hours.
  ('current_challenge_id', '108'),
  ('current_challenge_data', (SELECT json_object('result', json_patch(common,
    '{"challengeId":108, "oldChallengeId":107, "index":8, "isCurrent":true, "remainingTime":192600000}')) FROM season)),
  ('challenge_remaining_time_cloud', '192600'), ('caching_time_of_challenge_remaining', datetime('now')),
  ('challenge_cache_updated_at', datetime('now')), ('challenge_record_cache_updated_at', datetime('now')),
  ('challenge_play_count108Emotional EDM', 2), ('challenge_completion_108Emotional EDM', 100),
  ('challenge_play_count108Ode to Joy', 1), ('challenge_completion_108Ode to Joy', 64),

  -- The finished one waits to be claimed.
  ('old_challenge_id', '107'),
  ('old_challenge_data', (SELECT json_object('result', json_patch(common, json_set(
    '{"challengeId":107, "oldChallengeId":106, "index":7, "isFinal":true}',
    '$.endTimeString', date('now', '-4 days') || ' 18:00'))) FROM season)),

  ('revision_songs/Emotional EDM', -99), ('revision_songs/Ode to Joy', -99), ('revision_songs/Neon Drive', -99);
