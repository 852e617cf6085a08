# What makes a clean build quicker without changing what is compiled or how it is optimised: a
# faster linker and debug information kept beside the objects.

include(CheckLinkerFlag)

# The linker. GNU ld copies every library's debug sections into each of the many test programs;
# mold or lld (scripts/install-deps.sh installs lld) link them in a fraction of the time.
set(TAVRIN_LINKER "" CACHE STRING "Linker given to -fuse-ld= (mold, lld, bfd); empty: mold or lld when found")
if(NOT TAVRIN_LINKER)
  foreach(candidate mold lld)
    check_linker_flag(CXX "-fuse-ld=${candidate}" TAVRIN_HAS_LINKER_${candidate})
    if(TAVRIN_HAS_LINKER_${candidate})
      set(TAVRIN_LINKER ${candidate} CACHE STRING "" FORCE)
      break()
    endif()
  endforeach()
endif()
if(TAVRIN_LINKER)
  add_link_options(-fuse-ld=${TAVRIN_LINKER})
endif()

# Debug information in .dwo files beside the objects (gdb reads them there): links no longer copy
# it. The sanitizer builds keep it in the objects, where their symbolizers look.
option(TAVRIN_SPLIT_DWARF "Keep debug information in .dwo files beside the objects" ON)
if(TAVRIN_SPLIT_DWARF AND NOT TAVRIN_SANITIZE AND NOT TAVRIN_THREAD_SANITIZE)
  add_compile_options($<$<OR:$<CONFIG:Debug>,$<CONFIG:RelWithDebInfo>>:-gsplit-dwarf>)
endif()
