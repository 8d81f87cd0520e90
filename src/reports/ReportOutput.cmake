# the printed and PDF report library
