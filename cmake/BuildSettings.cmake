set(BIGTOP_SAVE_KEY "PopcornAndPonies" CACHE STRING "The save cipher's key, 16 characters. Another key cannot read earlier saves")
set(BIGTOP_SAVE_IV "RollUpRollUpKids" CACHE STRING "The save cipher's initialisation vector, 16 characters")
option(BIGTOP_CASH "Switch the cash feature on" OFF)
set(BIGTOP_WITHDRAW_URL "" CACHE STRING "Where a withdrawal request goes")
set(BIGTOP_STORE_URL "" CACHE STRING "The game's store page, without its query")
set(BIGTOP_AD_GAME_ID "bigtop" CACHE STRING "The game's identifier at the rewarded-video service")
set(BIGTOP_APP_ID "org.bigtoppark.BigTopPark" CACHE STRING "The application's identifier")

foreach(name BIGTOP_SAVE_KEY BIGTOP_SAVE_IV)
    string(LENGTH "${${name}}" length)
    if(NOT length EQUAL 16)
        message(FATAL_ERROR "${name} must be 16 characters long")
    endif()
endforeach()

set(BIGTOP_ASSET_DESTINATION ${CMAKE_INSTALL_DATADIR}/bigtop)
file(RELATIVE_PATH BIGTOP_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/bigtop)
file(RELATIVE_PATH BIGTOP_SOURCE_ASSETS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${PROJECT_SOURCE_DIR}/assets)

# One small source holds them all, so changing a setting recompiles nothing else.
set(BIGTOP_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
configure_file(cmake/BuildSettings.cpp.in ${BIGTOP_SETTINGS_SOURCE} @ONLY)
