"""Prints as JSON what a spreadsheet reader finds in an .xlsx file.

The tests read our workbooks through this independent reader (openpyxl), never
through the writer that made them; the archive's parts come as stored, for
comparing two workbooks. Usage: python3 dump_workbook.py FILE.xlsx
"""
import json
import re
import sys
import zipfile

import openpyxl

SIDES = ("left", "right", "top", "bottom")


def cell_entry(cell):
    return {
        "column": cell.column - 1,
        "row": cell.row - 1,
        "text": cell.value,
        "type": cell.data_type,
        "bold": bool(cell.font.b),
        "borders": [getattr(cell.border, side).style or "" for side in SIDES],
    }


def column_widths(sheet):
    widths = {}
    for dimension in sheet.column_dimensions.values():
        if dimension.customWidth:
            for column in range(dimension.min, dimension.max + 1):
                widths[str(column - 1)] = dimension.width
    return widths


def cell_style_count(path):
    with zipfile.ZipFile(path) as archive:
        styles = archive.read("xl/styles.xml").decode("utf-8")
    return int(re.search(r'<cellXfs count="(\d+)"', styles).group(1))


def archive_parts(path):
    with zipfile.ZipFile(path) as archive:
        return [{"name": info.filename, "text": archive.read(info).decode("utf-8")}
                for info in archive.infolist()]


def main(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    cells = [cell_entry(cell) for row in sheet.iter_rows() for cell in row
             if cell.value is not None or cell.has_style]
    json.dump({"sheets": book.sheetnames, "cells": cells,
               "widths": column_widths(sheet), "cellStyles": cell_style_count(path),
               "parts": archive_parts(path)},
              sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
