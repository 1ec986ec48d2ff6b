#!/usr/bin/env python3
"""Writes a tiny llama-architecture GGUF model whose answer to any chat prompt is REPLY.

    make-tiny-model.py OUT.gguf [REPLY]        REPLY defaults to "OK"

The reply is a chain of tokens: one per character, or the pieces between "|" when REPLY
contains one ("Bon|jour"). One-character ASCII pieces are byte tokens; other pieces
become extra vocabulary entries. Pieces must be distinct; at most 63, no line feed.

How it works: one transformer block whose attention and feed-forward weights are zero,
so the next token depends only on the current one (a bigram table). Every token outside
the reply leads to the reply's first token, each reply token to the next, the last one
to </s>, with a logit margin so large that every sampler setting picks the same token.
The chat template is a minimal Jinja template. Python's standard library only.
"""
import struct
import sys

ALIGNMENT = 32
UINT32, INT32, FLOAT32, BOOL, STRING, ARRAY = 4, 5, 6, 7, 8, 9
NORMAL, UNKNOWN, CONTROL, BYTE = 1, 2, 3, 6
EMBEDDING = 64
TEMPLATE = ("{%- for message in messages -%}{{- message['role'] + ': ' + message['content'] + '\\n' -}}"
            "{%- endfor -%}{%- if add_generation_prompt -%}{{- 'assistant:\\n' -}}{%- endif -%}")


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<Q", len(data)) + data


def scalar(key, kind, value):
    formats = {UINT32: "<I", INT32: "<i", FLOAT32: "<f", BOOL: "<B"}
    body = text(value) if kind == STRING else struct.pack(formats[kind], value)
    return text(key) + struct.pack("<I", kind) + body


def array(key, kind, values):
    formats = {INT32: "<i", FLOAT32: "<f"}
    items = b"".join(text(v) if kind == STRING else struct.pack(formats[kind], v) for v in values)
    return text(key) + struct.pack("<IIQ", ARRAY, kind, len(values)) + items


def padding(size):
    return b"\0" * ((ALIGNMENT - size % ALIGNMENT) % ALIGNMENT)


def tensor(shape, entries):
    """Float32 data of a tensor with ggml dimensions `shape`; `entries` maps (row, column) to the non-zero values."""
    count = 1
    for dimension in shape:
        count *= dimension
    data = bytearray(4 * count)
    for (row, column), value in entries.items():
        struct.pack_into("<f", data, 4 * (row * shape[0] + column), value)
    return shape, bytes(data)


def main():
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        sys.exit(__doc__)
    path, reply = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else "OK")
    pieces = reply.split("|") if "|" in reply else list(reply)
    if not reply or "\n" in reply or "" in pieces or len(set(pieces)) != len(pieces) or len(pieces) > 63:
        sys.exit("REPLY takes 1 to 63 distinct non-empty pieces and no line feed")

    unknown, begin, end = 0, 1, 2
    vocabulary = ["<unk>", "<s>", "</s>"] + ["<0x%02X>" % byte for byte in range(256)]
    kinds = [UNKNOWN, CONTROL, CONTROL] + [BYTE] * 256
    chain = []
    for piece in pieces:
        if len(piece) == 1 and ord(piece) < 128:
            chain.append(3 + ord(piece))
        else:
            vocabulary.append(piece)
            kinds.append(NORMAL)
            chain.append(len(vocabulary) - 1)
    chain.append(end)
    size = len(vocabulary)

    # Each token's embedding is a one-hot "state": 0 for tokens outside the reply, i + 1
    # after the reply's i-th token. The output row of the next token lights up at that state.
    embedding = {(token, 0): 1.0 for token in range(size)}
    for state, token in enumerate(chain[:-1], start=1):
        del embedding[(token, 0)]
        embedding[(token, state)] = 1.0
    output = {(token, state): 20.0 for state, token in enumerate(chain)}
    ones = tensor([EMBEDDING], {(0, k): 1.0 for k in range(EMBEDDING)})
    zeros = tensor([EMBEDDING, EMBEDDING], {})
    tensors = [
        ("token_embd.weight", tensor([EMBEDDING, size], embedding)),
        ("output_norm.weight", ones),
        ("output.weight", tensor([EMBEDDING, size], output)),
        ("blk.0.attn_norm.weight", ones),
        ("blk.0.attn_q.weight", zeros),
        ("blk.0.attn_k.weight", zeros),
        ("blk.0.attn_v.weight", zeros),
        ("blk.0.attn_output.weight", zeros),
        ("blk.0.ffn_norm.weight", ones),
        ("blk.0.ffn_gate.weight", zeros),
        ("blk.0.ffn_up.weight", zeros),
        ("blk.0.ffn_down.weight", zeros),
    ]
    metadata = [
        scalar("general.architecture", STRING, "llama"),
        scalar("general.name", STRING, "tiny-test-" + reply),
        scalar("general.alignment", UINT32, ALIGNMENT),
        scalar("general.file_type", UINT32, 0),
        scalar("llama.context_length", UINT32, 8192),
        scalar("llama.embedding_length", UINT32, EMBEDDING),
        scalar("llama.block_count", UINT32, 1),
        scalar("llama.feed_forward_length", UINT32, EMBEDDING),
        scalar("llama.attention.head_count", UINT32, 1),
        scalar("llama.attention.head_count_kv", UINT32, 1),
        scalar("llama.rope.dimension_count", UINT32, EMBEDDING),
        scalar("llama.rope.freq_base", FLOAT32, 10000.0),
        scalar("llama.attention.layer_norm_rms_epsilon", FLOAT32, 1e-5),
        scalar("llama.vocab_size", UINT32, size),
        scalar("tokenizer.ggml.model", STRING, "llama"),
        array("tokenizer.ggml.tokens", STRING, vocabulary),
        array("tokenizer.ggml.scores", FLOAT32, [0.0] * size),
        array("tokenizer.ggml.token_type", INT32, kinds),
        scalar("tokenizer.ggml.unknown_token_id", UINT32, unknown),
        scalar("tokenizer.ggml.bos_token_id", UINT32, begin),
        scalar("tokenizer.ggml.eos_token_id", UINT32, end),
        scalar("tokenizer.ggml.add_bos_token", BOOL, True),
        scalar("tokenizer.ggml.add_eos_token", BOOL, False),
        scalar("tokenizer.chat_template", STRING, TEMPLATE),
    ]

    infos, blobs, offset = b"", [], 0
    for name, (shape, data) in tensors:
        infos += text(name) + struct.pack("<I", len(shape)) + b"".join(struct.pack("<Q", d) for d in shape)
        infos += struct.pack("<IQ", 0, offset)  # type F32, offset into the data section
        blobs.append(data + padding(len(data)))
        offset += len(blobs[-1])
    head = b"GGUF" + struct.pack("<IQQ", 3, len(tensors), len(metadata)) + b"".join(metadata) + infos
    with open(path, "wb") as out:
        out.write(head + padding(len(head)))
        for blob in blobs:
            out.write(blob)


if __name__ == "__main__":
    main()
