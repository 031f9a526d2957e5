# Language and compiler settings shared by the regular build and the fuzz
# build, so both compute the numbers the same way.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# The numbers must come out exactly as written: no contraction into fused
# multiply-adds and no value-changing optimisation.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)

# AddressSanitizer and UndefinedBehaviorSanitizer for everything built after
# the call; any report stops the program.
macro(quenlor_enable_sanitizers)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endmacro()
