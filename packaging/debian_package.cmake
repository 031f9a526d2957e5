# The Debian package of `make package`: everything `cmake --install`
# installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenlor)
set(CPACK_PACKAGE_VENDOR Dodidu)
set(CPACK_PACKAGE_CONTACT "Quenlor maintainers <quenlor@dodidu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for three hysteretic LED drivers")
set(CPACK_PACKAGE_DESCRIPTION
    "RIV320o Quenlor calculates the external parts of circuits with the REV3201,
DUZ3202 and ZUZ3203 step-down LED drivers: sense resistor, minimum inductance,
switching frequency, duty cycle, ripple, peak and average current, and PWM
rise and fall times. The window quenlor corrects out-of-range inputs and
explains every correction; quenlor-cli does the same without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.dodidu.example/)
# The library dependencies come from dpkg-shlibdeps, not from a hand list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the substitutes for the layout's fonts
# (see the README), and ngspice's shared library, which the circuit
# simulation loads at run time.
set(recommends libngspice0)
if(QUENLOR_WITH_UI)
    list(PREPEND recommends fonts-liberation)
endif()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS ${recommends})

include(CPack)
