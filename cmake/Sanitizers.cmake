# AddressSanitizer (with its leak checker) and UndefinedBehaviorSanitizer,
# stopping at the first error so that a test cannot pass past one.
if(KV_SANITIZE)
  set(KV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${KV_SANITIZER_FLAGS})
  add_link_options(${KV_SANITIZER_FLAGS})
endif()

# ThreadSanitizer, alone: it cannot share a process with AddressSanitizer.
if(KV_TSAN)
  if(KV_SANITIZE OR KV_FUZZ)
    message(FATAL_ERROR "KV_TSAN cannot be combined with KV_SANITIZE or KV_FUZZ")
  endif()
  set(KV_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${KV_TSAN_FLAGS})
  add_link_options(${KV_TSAN_FLAGS})
endif()

# libFuzzer instruments every target of the fuzz build; the fuzz executables
# themselves link the fuzzer's main.
if(KV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KV_FUZZ needs clang (configure with CXX=clang++ CC=clang)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
