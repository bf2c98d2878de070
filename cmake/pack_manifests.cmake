# Lists the files of each game pack, a line each: its hash, its size in bytes and its path. The game goes by that list to
# tell a whole pack from a part or a damaged one by the sizes at each start, and checks the hashes of one that it
# installs.
#
#     cmake -D assets=DIR -P pack_manifests.cmake

foreach(pack game_policeracing trains_game island_game)
  set(folder ${assets}/${pack})
  file(REMOVE ${folder}/manifest.sha256)
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  set(manifest "")
  foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} hash)
    file(SIZE ${folder}/${file} size)
    string(APPEND manifest "${hash} ${size}  ${file}\n")
  endforeach()
  if(files)
    file(WRITE ${folder}/manifest.sha256 "${manifest}")
  endif()
endforeach()
