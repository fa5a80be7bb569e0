#pragma once
// The comparison of a batch list the device stores with the one the server sends, for the
// task-list screens: it writes the list table and removes the local files of batches the server
// no longer lists, so it lives above both the list tables and the object-storage layout.
// Used on the main thread (the list controls' thread).
#include "storage/db/PLBatchListArray.h"

namespace PLArray {

// Merges the server's list (argument) into the stored one (receiver), through the list table of
// the kind (house: type 0). A server row the table lacks is inserted as not downloaded (flag 1),
// with its batch-building id as `ID`. A stored row the server no longer lists loses its files
// (the folders of PLOSSPrefixsManger::firstDownLoadPrefixs) and its table row, unless it holds
// local changes that are not uploaded yet (flag bit 2): such a batch stays, files and row, until
// its changes are uploaded, also when the server list is empty.
// A server row without a batch-building id is left out. The result: the stored rows the server
// lists, then the stored rows kept (for their changes, or because they have no key),
// then the new server rows.
InfoRows compareOtherItems(const InfoRows& stored, const InfoRows& server);
RXInfoRows compareOtherItems(const RXInfoRows& stored, const RXInfoRows& server);

}  // namespace PLArray
