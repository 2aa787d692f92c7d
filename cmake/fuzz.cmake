# zestwick-fuzz: the readers of outside data under libFuzzer, and nothing else of the game. It needs clang.

zest_sources(reader_sources src/data/formats)
add_executable(zestwick-fuzz tools/fuzz/readers.cpp ${reader_sources}
  src/data/date_text.cpp src/data/text.cpp src/services/promotion/ad_info.cpp src/services/service_links.cpp)
target_link_libraries(zestwick-fuzz PRIVATE zest_options)
target_compile_options(zestwick-fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(zestwick-fuzz PRIVATE -fsanitize=fuzzer)
