# The songs, the endless songs and the effect sounds. docs/songs.md describes the chain.
find_program(PYTHON python3 REQUIRED)
find_file(VRILLO_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
if(DEFINED ENV{XDG_CACHE_HOME})
  set(user_cache $ENV{XDG_CACHE_HOME})
else()
  set(user_cache $ENV{HOME}/.cache)
endif()
set(VRILLO_SONG_CACHE ${user_cache}/vrillo-build/songs CACHE PATH "Where build folders share rendered songs")

set(scripts ${PROJECT_SOURCE_DIR}/tools/assets)
set(score_reader ${scripts}/midi.py ${scripts}/score.py)
set(grooves ${CMAKE_CURRENT_SOURCE_DIR}/songs/grooves.ini)

# Renders the scores that match a pattern. A score's title is its song id, which names the two files.
function(render_songs pattern folder)
  file(GLOB sources CONFIGURE_DEPENDS ${pattern})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  foreach(source ${sources})
    file(STRINGS ${source} title REGEX "^T:" LIMIT_COUNT 1)
    string(SUBSTRING "${title}" 2 -1 id)
    cmake_path(SET output NORMALIZE "${BUILTIN_DIR}/${folder}/${id}")
    add_custom_command(
      OUTPUT ${output}.mid ${output}.mp3
      DEPENDS ${source} ${grooves} ${score_reader} ${scripts}/band.py ${scripts}/master.py ${scripts}/render_song.py
      COMMAND ${PYTHON} -B ${scripts}/render_song.py ${source} ${output} --grooves ${grooves}
              --sound-font ${VRILLO_SOUND_FONT} --cache ${VRILLO_SONG_CACHE}
      COMMENT "Rendering ${id}"
      VERBATIM)
    list(APPEND built_assets ${output}.mid ${output}.mp3)
  endforeach()
  set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

render_songs(songs/builtin/*.abc .)
render_songs(songs/library/*.abc library)

foreach(name song1 song2 song3)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/songs/endless/${name}.abc)
  set(output ${BUILTIN_DIR}/songendless/${name}.json)
  add_custom_command(OUTPUT ${output} DEPENDS ${source} ${score_reader} ${scripts}/render_endless.py
                     COMMAND ${PYTHON} -B ${scripts}/render_endless.py ${source} ${output} VERBATIM)
  list(APPEND built_assets ${output})
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts}/render_sounds.py)
file(STRINGS ${scripts}/render_sounds.py sound_table REGEX "\": lambda")
string(REGEX MATCHALL "\"[a-z_]+\"" sounds "${sound_table}")
list(TRANSFORM sounds REPLACE "\"(.+)\"" "${BUILTIN_DIR}/sounds/\\1.wav")
add_custom_command(OUTPUT ${sounds} DEPENDS ${scripts}/render_sounds.py
                   COMMAND ${PYTHON} -B ${scripts}/render_sounds.py ${BUILTIN_DIR}/sounds
                   COMMENT "Synthesising the effect sounds" VERBATIM)
list(APPEND built_assets ${sounds})

# What the content file probe reads. A content file may be plain MIDI.
add_custom_command(OUTPUT ${BUILTIN_DIR}/test.bin DEPENDS "${BUILTIN_DIR}/Ode to Joy.mid"
                   COMMAND ${CMAKE_COMMAND} -E copy "${BUILTIN_DIR}/Ode to Joy.mid" ${BUILTIN_DIR}/test.bin VERBATIM)
list(APPEND built_assets ${BUILTIN_DIR}/test.bin)
