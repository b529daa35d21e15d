# Warnings on everywhere; the project keeps none.
add_compile_options(-Wall -Wextra)
