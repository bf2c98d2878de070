# Lists the files of each game pack with their hashes, as sha256sum does. The game goes by that list to tell a whole
# pack from a part of one, and to check one that it installs.
#
#     cmake -D assets=DIR -P pack_manifests.cmake

foreach(pack game_policeracing trains_game island_game)
  set(folder ${assets}/${pack})
  file(REMOVE ${folder}/manifest.sha256)
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  set(manifest "")
  foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} hash)
    string(APPEND manifest "${hash}  ${file}\n")
  endforeach()
  if(files)
    file(WRITE ${folder}/manifest.sha256 "${manifest}")
  endif()
endforeach()
