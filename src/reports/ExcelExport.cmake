# the Excel export library
