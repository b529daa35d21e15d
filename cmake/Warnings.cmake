# Warnings on everywhere; the project keeps none.
add_compile_options(-Wall -Wextra)
# CI's builds stop at any warning; a developer's own build only shows them.
if(KV_WERROR)
  add_compile_options(-Werror)
endif()
